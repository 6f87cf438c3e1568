// A row of the highest-levels list.
import Portal.Views

TopItemViewLayout { showsLevel: true }
